# One headless frame of a large scene.
add_executable(engine_frame_bench ${CMAKE_CURRENT_LIST_DIR}/engine_frame.cpp)
target_link_libraries(engine_frame_bench PRIVATE nubio_engine benchmark::benchmark nubio_warnings)
