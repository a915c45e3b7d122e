// Who made the intro: the settings the credits and the scroll text are built from.
// Text is code page 865 (\x9B is the letter o with a stroke).
#pragma once

#define GROUP_NAME "Parallax"
#define FIRST_HANDLE "Tinman"
#define SECOND_HANDLE "Vortex"
#define THIRD_HANDLE "Halcyon"
#define CONTACT_EMAIL "halcyon@parallax.example"
#define FIRST_MEMBER_NAME "Henrik Alsaker"
#define FIRST_MEMBER_STREET "Sj\x9B" "gata 3B"
#define FIRST_MEMBER_TOWN "7716 Nordvinge"
#define FIRST_MEMBER_COUNTRY "Norway"
#define SECOND_MEMBER_NAME "Ingrid Skaugum"
#define SECOND_MEMBER_STREET "Bj\x9B" "rkeveien 14"
#define SECOND_MEMBER_TOWN "9135 Kaldvik"
#define SECOND_MEMBER_COUNTRY "Norway"
