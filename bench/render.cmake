# Software-rendered frames of the gallery screen at 1920 x 1080 (what a headless screenshot costs).
if(TARGET nubio_render_sdl AND TARGET nubio_app)
  file(GLOB NUBIO_BENCH_RENDER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/render_*.cpp)
  foreach(src ${NUBIO_BENCH_RENDER_SOURCES})
    get_filename_component(name ${src} NAME_WE)
    add_executable(nubio_bench_${name} ${src})
    target_link_libraries(nubio_bench_${name} PRIVATE nubio_render_sdl nubio_app nubio_warnings benchmark::benchmark)
  endforeach()
endif()
