# Empty custom commands generated dependencies file for dos_release.
# This may be replaced when dependencies are built.
