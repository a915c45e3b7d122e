# CMAKE generated file: DO NOT EDIT!
# Timestamp file for compiler generated dependencies management for straightforward_tests.
