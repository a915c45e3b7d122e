# Empty dependencies file for dotwave_files.
# This may be replaced when dependencies are built.
