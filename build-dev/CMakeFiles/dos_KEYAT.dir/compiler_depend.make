# Empty custom commands generated dependencies file for dos_KEYAT.
# This may be replaced when dependencies are built.
