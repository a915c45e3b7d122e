# Empty custom commands generated dependencies file for dos_SCRDUMP.
# This may be replaced when dependencies are built.
