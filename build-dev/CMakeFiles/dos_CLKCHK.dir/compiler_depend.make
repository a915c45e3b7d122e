# Empty custom commands generated dependencies file for dos_CLKCHK.
# This may be replaced when dependencies are built.
