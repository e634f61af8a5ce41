# The paced reader's unit step over the longest shipped reader passage: composing one highlight, and the
# splits in each unit mode.
if(TARGET nubio_reader)
  add_executable(nubio_bench_lettura_reader ${CMAKE_CURRENT_LIST_DIR}/lettura_reader.cpp)
  target_link_libraries(nubio_bench_lettura_reader PRIVATE nubio_reader nubio_engine nubio_warnings benchmark::benchmark)
  target_compile_definitions(nubio_bench_lettura_reader PRIVATE NUBIO_TABLES_DIR="${CMAKE_SOURCE_DIR}/assets/tables")
endif()
