# Opening the main screen right after a login: the 21 shipped tables loaded and a large student grid built.
add_executable(nubio_bench_interfaccia_open ${CMAKE_CURRENT_LIST_DIR}/interfaccia_open.cpp)
target_link_libraries(nubio_bench_interfaccia_open
  PRIVATE nubio_interfaccia nubio_engine nubio_platform nubio_model nubio_warnings benchmark::benchmark)
