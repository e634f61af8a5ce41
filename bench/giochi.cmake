# Frames of the games at their largest level: headless and software-rendered at 1920 x 1080.
if(TARGET nubio_render_sdl AND TARGET nubio_games)
  add_executable(nubio_bench_sweets ${CMAKE_CURRENT_LIST_DIR}/giochi_sweets.cpp)
  target_link_libraries(nubio_bench_sweets PRIVATE nubio_games nubio_render_sdl nubio_warnings benchmark::benchmark)
endif()
