# The sentence error generator over the shipped sentence table, for every error type.
if(TARGET nubio_grammar)
  add_executable(nubio_bench_grammar_generatore ${CMAKE_CURRENT_LIST_DIR}/grammar_generatore.cpp)
  target_link_libraries(nubio_bench_grammar_generatore PRIVATE nubio_grammar nubio_warnings benchmark::benchmark)
  target_compile_definitions(nubio_bench_grammar_generatore PRIVATE NUBIO_TABLES_DIR="${CMAKE_SOURCE_DIR}/assets/tables")
endif()
