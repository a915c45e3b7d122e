// The measuring build counts the runs of each interrupt entry and prints them,
// with the intro's PassCount, after the credits; bench/dos-cycles reads them to
// tell skipped frames.
#pragma once

constexpr bool kMeasuring = true;
