// The real-mode entry of DOTWAVE.EXE and its interrupt entry stubs. Code, data and
// stack share one segment: the start-up first makes sure that the processor is a
// 386, then points DS, ES and SS at CS, gives the C++ code a stack whose offset fits
// 16 bits (the upper half of ESP stays zero), clears .bss, runs the static
// constructors and enters DosMain.
        .code16

// The flags test: an 8086 or 80186 always sets flags bits 12-15, an 80286 in real
// mode always clears bits 12-14 (I/O privilege level and nested task); a 386 keeps
// what is written.
        .set    FLAGS_UPPER_NIBBLE, 0xF000
        .set    FLAGS_IOPL_AND_NT, 0x7000
// The DOS services and the line break of the C++ side (machine/hardware.h).
        .set    DOS_SERVICES, 0x21
        .set    DOS_WRITE_CHARACTER, 0x02
        .set    DOS_EXIT, 0x4C
        .set    CARRIAGE_RETURN, 0x0D
        .set    LINE_FEED, 0x0A

        .section .text.start, "ax"
        .global _start
_start:
        .byte 0xEB, real_start - _start - 2    // jmp short past the size field
        .word __segment_end                    // bytes the segment needs, for the EXE writer
real_start:
        // Only 8086 instructions until the processor is known: the C++ code is
        // full of 32-bit ones, which an older processor cannot run.
        pushfw
        popw    %bx                                  // the flags as DOS left them
        movw    %bx, %ax
        andw    $(0xFFFF - FLAGS_UPPER_NIBBLE), %ax
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        andw    $FLAGS_UPPER_NIBBLE, %ax
        cmpw    $FLAGS_UPPER_NIBBLE, %ax
        je      processor_too_old
        movw    %bx, %ax
        orw     $FLAGS_IOPL_AND_NT, %ax
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        pushw   %bx
        popfw
        testw   $FLAGS_IOPL_AND_NT, %ax
        jnz     processor_386
processor_too_old:
        // The same line and exit code as the C++ machine check, changing nothing.
        pushw   %bx
        popfw
        movw    %cs, %ax
        movw    %ax, %ds
        movw    $MachineNeededLine, %si
        cld
1:      lodsb
        testb   %al, %al
        jz      2f
        movb    %al, %dl
        movb    $DOS_WRITE_CHARACTER, %ah
        int     $DOS_SERVICES
        jmp     1b
2:      movb    $CARRIAGE_RETURN, %dl
        movb    $DOS_WRITE_CHARACTER, %ah
        int     $DOS_SERVICES
        movb    $LINE_FEED, %dl
        movb    $DOS_WRITE_CHARACTER, %ah
        int     $DOS_SERVICES
        movb    MachineUnfitExitCode, %al
        movb    $DOS_EXIT, %ah
        int     $DOS_SERVICES
processor_386:
        cli
        movw    %es, %cs:ProgramPsp                  // DOS starts a program with ES on its PSP
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %ss
        movl    $__stack_top, %esp
        sti
        cld
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb
        movl    $__init_array_start, %ebx
1:      cmpl    $__init_array_end, %ebx
        jae     2f
        calll   *(%ebx)
        addl    $4, %ebx
        jmp     1b
2:      calll   DosMain
3:      hlt
        jmp     3b

// An interrupt entry: every register saved, 32-bit halves and segment registers
// included; DS and ES on the program's data; a stack of the program's own, since
// SS may be DOS's or the BIOS's when the interrupt comes; the direction flag clear.
.macro ENTRY_STUB n
        .global InterruptStub\n
InterruptStub\n:
        pushw   %ds
        pushw   %es
        pushw   %fs
        pushw   %gs
        pushal
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ss, interrupted_ss
        movl    %esp, interrupted_esp
        movw    %ax, %ss
        movl    $interrupt_stack_top, %esp
        cld
        movl    InterruptBodies + 4 * \n, %eax
        calll   *%eax
        cli
        movw    interrupted_ss, %ss
        movl    interrupted_esp, %esp
        popal
        popw    %gs
        popw    %fs
        popw    %es
        popw    %ds
        iret
.endm

        .text
        ENTRY_STUB 0
        ENTRY_STUB 1

        .data
        .global ProgramPsp
ProgramPsp:      .word 0

        .bss
        .balign 4
interrupted_esp: .long 0
interrupted_ss:  .word 0
        .balign 16
interrupt_stack: .space 2048
interrupt_stack_top:
