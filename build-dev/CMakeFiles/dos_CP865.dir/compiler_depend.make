# Empty custom commands generated dependencies file for dos_CP865.
# This may be replaced when dependencies are built.
