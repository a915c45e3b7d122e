# Empty dependencies file for dotwave_text.
# This may be replaced when dependencies are built.
