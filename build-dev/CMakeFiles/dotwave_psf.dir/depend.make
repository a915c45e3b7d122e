# Empty dependencies file for dotwave_psf.
# This may be replaced when dependencies are built.
