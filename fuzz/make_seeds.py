#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Seeds are small valid inputs the fuzzers start from: report descriptors of
both box variants, a console dump, packed image records taken from a build's
generated screen assets, texts and numbers, whole box conversations
(connect, identify, a two-page update) as reply scripts, and the
instruments' scenarios with their smaller reference pictures.

    fuzz/make_seeds.py BUILD_DIR    # BUILD_DIR holds generated screen assets
"""
import pathlib
import re
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, name, data):
    folder = HERE / target
    folder.mkdir(exist_ok=True)
    (folder / name).write_bytes(bytes(data))


def descriptors():
    box64 = [0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x04, 0x75, 0x08, 0x95, 0x3F,
             0x09, 0x01, 0x81, 0x02, 0x09, 0x01, 0x91, 0x02, 0xC0]
    box512 = [0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x96, 0xFF, 0x01,
              0x09, 0x01, 0x81, 0x02, 0x09, 0x01, 0x91, 0x02, 0xC0]
    # A keyboard-like descriptor with several report ids, a feature report
    # and a long item.
    other = [0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x01, 0x95, 0x08, 0x81, 0x02,
             0x85, 0x02, 0x75, 0x10, 0x95, 0x02, 0xB1, 0x02, 0xFE, 0x02, 0x00, 0xAA, 0xBB, 0xC0]
    write("box_descriptor", "box64", box64)
    write("box_descriptor", "box512", box512)
    write("box_descriptor", "numbered_feature", other)


def dump():
    lines = []
    for page in (8, 9):
        lines.append("{ flash page".ljust(28, ".") + "%08X }\r\n" % page)
        for offset in (0, 0x100):
            words = " ".join("%08X" % (page << 16 | offset + k) for k in range(64))
            lines.append("<%08X: %s \r\n" % (offset, words))
    lines.append("junk line without fields\r\n")
    write("dump_converter", "two_pages", "".join(lines).encode())


def records(build):
    found = []
    for source in sorted(pathlib.Path(build).glob("**/generated/gui_assets/*_images.cpp")):
        text = source.read_text()
        for name, body in re.findall(r"const std::uint8_t (\w+)\[\d+\] = \{([^}]*)\}", text):
            data = [int(b, 16) for b in re.findall(r"0x([0-9a-fA-F]{2})", body)]
            if 6 < len(data) <= 400:
                found.append((source.stem, name, data))
    if not found:
        sys.exit("make_seeds: no generated image records under " + build)
    # One small record of each asset file: orientation, x, then the record
    # (whose first byte doubles as y's high byte).
    taken = set()
    for stem, name, data in found:
        if stem in taken:
            continue
        taken.add(stem)
        write("gui_records", name, [0x00, 0x04, 0x00, 0x02] + data)


def texts():
    write("gui_text", "ascii", [0, 0, 4, 0, 2, 0, 0x30, 0x39] + list(b"12.345V 0.500A\x00"))
    # GBK for a few Chinese characters, then digits.
    write("gui_text", "gbk", [3, 16, 0, 0, 1, 0, 1, 0] + list("设备在线 25".encode("gbk")))
    write("gui_text", "numbers", [9, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF] + list(b"-0.01"))


REPORT = 64


def status(opcode, mode=0):
    reply = [0] * REPORT
    reply[0], reply[1], reply[4] = 0x04, opcode, mode
    return reply


def raw(value_status, value):
    reply = [0] * REPORT
    reply[0], reply[1] = 0x04, value_status
    reply[4:8] = list(struct.pack("<I", value))
    return reply


def ident(model_bytes):
    reply = [0x04] + list(model_bytes) + [0x41] * (REPORT - 4)
    return reply


def script(control, groups):
    out = [control]
    for group in groups:
        out.append(len(group))
        for report in group:
            out.append(len(report))
            out.extend(report)
    return out


def conversations():
    # Paged flow, boot loader: connect, identify, hello, unlock, two pages
    # (erase, load, 64 data reports, program), quit.
    groups = [[status(0x00)], [ident(b"105")], [ident(b"105")], [status(0x00)], [status(0xEE)]]
    for _ in range(2):
        groups += [[raw(0, 0xFFFFFFFF)], [status(0x22)]] + [[]] * 63 + [[raw(0, 2048)]] + [[raw(0, 0)]]
    groups.append([status(0x24)])
    write("box_replies", "paged_update", script(0, groups))
    # The same box running its application: sent to its boot loader.
    write("box_replies", "paged_to_boot", script(0, [[status(0x00, 1)], [ident(b"105")], [ident(b"105")],
                                                    [status(0x00, 1)], [status(0xEE)], []]))
    # F40x flow, boot loader: two 1 KiB pages in the first sector.
    groups = [[status(0x00)], [ident([0, 4, 1])], [ident([0, 4, 1])], [status(0x00)], [status(0xEE)]]
    for page in range(2):
        if page == 0:
            groups.append([status(0x20)])
        groups += [[status(0x22)]] + [[]] * 31 + [[status(0x22)]] + [[status(0x21)]]
    groups.append([status(0x24)])
    write("box_replies", "f40x_update", script(2, groups))
    # A 512-byte box answering its information request (a report length
    # is one byte here, so the reply is cut short).
    ask = [0x07] + list(b"ASK") + [0] * 251
    write("box_replies", "box512_ask", script(1, [[ask]]))
    # Unsolicited and short reports mixed into the replies.
    unsolicited = [0x04, 0xA0] + [0] * 62
    write("box_replies", "noisy", script(0, [[unsolicited, status(0x00)], [status(0x26)[:37], ident(b"113")],
                                              [ident(b"113"), ident(b"113")]]))


def scenarios():
    """The instruments' own scenarios and the small reference pictures beside them."""
    tests = HERE.parent.parent / "tests"
    for path in sorted(tests.glob("*/scenarios/*.scenario")):
        write("scenario_text", path.parent.parent.name + "_" + path.stem, path.read_bytes())
    for path in sorted(tests.glob("*/scenarios/*.png")):
        if path.stat().st_size < 10000:
            write("png_reader", path.parent.parent.name + "_" + path.stem, path.read_bytes())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    descriptors()
    dump()
    records(sys.argv[1])
    texts()
    conversations()
    scenarios()


if __name__ == "__main__":
    main()
