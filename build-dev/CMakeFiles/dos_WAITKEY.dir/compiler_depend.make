# Empty custom commands generated dependencies file for dos_WAITKEY.
# This may be replaced when dependencies are built.
