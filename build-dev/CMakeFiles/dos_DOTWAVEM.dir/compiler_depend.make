# Empty custom commands generated dependencies file for dos_DOTWAVEM.
# This may be replaced when dependencies are built.
