# The word exercises' list builder over the shipped lexicon: one generation per content type and a content
# switch with its rows rebuilt, on the screens themselves (headless), and the pair builds alone.
add_executable(nubio_bench_parole_generazione ${CMAKE_CURRENT_LIST_DIR}/parole_generazione.cpp)
target_link_libraries(nubio_bench_parole_generazione
  PRIVATE nubio_wordexercises nubio_engine nubio_platform nubio_content nubio_warnings benchmark::benchmark)
