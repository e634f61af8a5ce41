# A real window (needs an X display, e.g. xvfb-run): the idle cost of a still screen.
if(TARGET nubio_render_sdl)
  add_executable(nubio_bench_window_idle ${CMAKE_CURRENT_LIST_DIR}/window_idle.cpp)
  target_link_libraries(nubio_bench_window_idle
    PRIVATE nubio_render_sdl nubio_accesso nubio_interfaccia nubio_games nubio_media nubio_engine nubio_platform nubio_model
            nubio_warnings
            benchmark::benchmark)
endif()
# Process start to the window shown and to the first presented frame (spawns build/nubio).
if(TARGET nubio)
  add_executable(nubio_bench_window_startup ${CMAKE_CURRENT_LIST_DIR}/window_startup.cpp)
  target_compile_definitions(nubio_bench_window_startup PRIVATE NUBIO_BINARY="$<TARGET_FILE:nubio>")
  target_link_libraries(nubio_bench_window_startup PRIVATE nubio_warnings benchmark::benchmark)
  add_dependencies(nubio_bench_window_startup nubio)
endif()
