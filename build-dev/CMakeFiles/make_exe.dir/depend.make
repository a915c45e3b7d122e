# Empty dependencies file for make_exe.
# This may be replaced when dependencies are built.
