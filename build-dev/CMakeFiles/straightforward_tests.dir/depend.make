# Empty dependencies file for straightforward_tests.
# This may be replaced when dependencies are built.
