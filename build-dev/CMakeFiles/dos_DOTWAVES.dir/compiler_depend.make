# Empty custom commands generated dependencies file for dos_DOTWAVES.
# This may be replaced when dependencies are built.
