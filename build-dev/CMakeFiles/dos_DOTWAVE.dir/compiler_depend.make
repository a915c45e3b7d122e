# Empty custom commands generated dependencies file for dos_DOTWAVE.
# This may be replaced when dependencies are built.
