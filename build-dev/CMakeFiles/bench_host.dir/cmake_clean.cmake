file(REMOVE_RECURSE
  "CMakeFiles/bench_host.dir/bench/host_bench.cpp.o"
  "CMakeFiles/bench_host.dir/bench/host_bench.cpp.o.d"
  "bench_host"
  "bench_host.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
