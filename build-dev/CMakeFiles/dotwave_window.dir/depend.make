# Empty dependencies file for dotwave_window.
# This may be replaced when dependencies are built.
