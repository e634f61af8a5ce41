# A large concept map: dragging one node (headless and software-rendered at 1920 x 1080) and printing it.
if(TARGET nubio_render_sdl AND TARGET nubio_mappe)
  add_executable(nubio_bench_mappe ${CMAKE_CURRENT_LIST_DIR}/mappe_trascina.cpp)
  target_link_libraries(nubio_bench_mappe PRIVATE nubio_mappe nubio_render_sdl nubio_warnings benchmark::benchmark)
endif()
