# Login plus the student and class downloads, client and server on loopback.
add_executable(nubio_bench_backend ${CMAKE_CURRENT_LIST_DIR}/backend_login.cpp)
target_link_libraries(nubio_bench_backend PRIVATE nubio_backend_lib nubio_platform nubio_warnings benchmark::benchmark)

# Registry requests per second and latency, alone and beside a login flood.
add_executable(nubio_bench_registry ${CMAKE_CURRENT_LIST_DIR}/backend_registry.cpp)
target_link_libraries(nubio_bench_registry PRIVATE nubio_backend_lib nubio_platform nubio_warnings benchmark::benchmark)
