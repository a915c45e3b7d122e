# Empty dependencies file for bench_host.
# This may be replaced when dependencies are built.
