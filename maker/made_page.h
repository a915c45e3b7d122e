// NAME.html, the made intro's web page: dotwave's page with the made intro in
// one element of it, which the page plays when it is opened. dotwave's own page
// has that element empty. dotwave make writes a made page from the page the
// player carries; the page itself writes one from its own markup.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "maker/made_intro.h"

// The element that holds the made intro: its opening tag, exactly as the page
// writes it, then the data, then "</script>".
constexpr std::string_view kMadeIntroElementStart = "<script id=\"made-intro\" type=\"application/octet-stream\">";
constexpr std::string_view kMadeIntroElementEnd = "</script>";

// page (dotwave's own page, or a made one) with the made intro in its element,
// in place of whatever the element held, its title and description naming the
// made intro and its link preview's picture NAME-preview.png. Throws
// std::invalid_argument when the page has no such element or tags.
std::string MakeMadePage(std::string_view page, const MadeIntro& made);

// The made intro that the element's data holds (the text between its tags), or
// nothing when the data is empty: dotwave's own page. Throws
// std::invalid_argument for data that is no made intro (a page cut short or
// edited by hand).
std::optional<MadeIntro> ReadMadeIntroData(std::string_view data);
