# Empty dependencies file for dotwave_exe_file.
# This may be replaced when dependencies are built.
