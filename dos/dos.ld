/* DOTWAVE.EXE's program segment: code, data, .bss and stack in one 64 KiB segment
   from offset 0. The EXE writer puts the embedded assets in front of it. */
ENTRY(_start)
SECTIONS
{
  . = 0;
  .text : { KEEP(*(.text.start)) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .data : { *(.data .data.*) }
  .init_array : { __init_array_start = .; KEEP(*(.init_array .init_array.*)) __init_array_end = .; }
  . = ALIGN(16);
  .bss (NOLOAD) : { __bss_start = .; *(.bss .bss.*) *(COMMON) . = ALIGN(16); __bss_end = .; }
  . += 8192;
  __stack_top = .;
  __segment_end = .;
  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.debug*) }
}
ASSERT(__segment_end <= 0xFFF0, "the program segment is larger than 64 KiB")
