# Parsing and loading the shipped word and syllable tables, and the syllabifier over the lexicon.
file(GLOB NUBIO_BENCH_CONTENT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/content_*.cpp)
foreach(src ${NUBIO_BENCH_CONTENT_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(nubio_bench_${name} ${src})
  target_link_libraries(nubio_bench_${name} PRIVATE nubio_content nubio_reading nubio_warnings benchmark::benchmark)
  target_compile_definitions(nubio_bench_${name} PRIVATE NUBIO_TABLES_DIR="${CMAKE_SOURCE_DIR}/assets/tables")
endforeach()
