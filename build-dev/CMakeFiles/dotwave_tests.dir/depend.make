# Empty dependencies file for dotwave_tests.
# This may be replaced when dependencies are built.
