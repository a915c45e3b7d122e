# Empty compiler generated dependencies file for dos_emulator_tests.
# This may be replaced when dependencies are built.
