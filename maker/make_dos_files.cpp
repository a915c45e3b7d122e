// Writes the source that embeds the files a made intro is written from
// (maker/dos_files.h), each member of DosFiles from a file:
//   make_dos_files OUT.cpp MEMBER=PATH...
#include <stdio.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: make_dos_files OUT.cpp MEMBER=PATH...\n");
    return 2;
  }
  std::string head = "// Made by make_dos_files from the files below, one member of DosFiles each. Do not edit.\n";
  std::string arrays, members;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    size_t eq = arg.find('=');
    if (eq == std::string::npos) {
      fprintf(stderr, "make_dos_files: %s is no MEMBER=PATH\n", argv[i]);
      return 2;
    }
    std::string member = arg.substr(0, eq), path = arg.substr(eq + 1);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      fprintf(stderr, "make_dos_files: %s cannot be read\n", path.c_str());
      return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    head += "//   " + member + ": " + path + "\n";
    arrays += "const uint8_t k_" + member + "[" + std::to_string(bytes.size() + 1) + "] = {";
    for (size_t k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) arrays += '\n';
      arrays += std::to_string(bytes[k]);
      arrays += ',';
    }
    arrays += "0};\n";  // a byte past the end, so that no file gives an empty array
    members += "    ." + member + " = {k_" + member + ", " + std::to_string(bytes.size()) + "},\n";
  }
  std::ofstream out(argv[1]);
  out << head << "#include \"maker/dos_files.h\"\n\nnamespace {\n" << arrays << "}  // namespace\n\n"
      << "const DosFiles kDosFiles = {\n" << members << "};\n";
  if (!out) {
    fprintf(stderr, "make_dos_files: %s cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}
