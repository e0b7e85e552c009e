#!/usr/bin/env python3
"""Writes the seed archives of the client-kit fuzzer: small, valid kits."""
import struct
import sys
import zlib
from pathlib import Path

DEFAULTS = (b'<defaults><Defaults><Hardware>v820/v9135z</Hardware><Version>4.4.0</Version>'
            b'<TamarinReg><Namespace name="Display"><NodeDir name="root" favorite="true">'
            b'<NodeDir name="Display"><NodeKey name="useSplash"><NodeParam name="value">1</NodeParam>'
            b'<NodeParam name="value" config="roro">0</NodeParam><NodeParam name="type">bool</NodeParam>'
            b'<NodeParam name="regexp">(0|1)</NodeParam></NodeKey>'
            b'<NodeDescription lang="en_US">Screen &amp; splash</NodeDescription></NodeDir>'
            b'<NodeDir name="{UUID}"><NodeKey name="server"><NodeParam name="type">ipaddr</NodeParam></NodeKey>'
            b'</NodeDir></NodeDir></Namespace></TamarinReg></Defaults></defaults>')

TOCS = {
    'kit.xar': b'<?xml version="1.0" encoding="UTF-8"?>\n<xar>' + DEFAULTS
               + b'<toc><file id="1"><name>a</name></file></toc></xar>',
    'names.xar': b'<xar><signature subdoc_name="sig" x:a="1" xmlns:x="urn:x"><name enctype="base64">'
                 b'w6lsw6k=</name><![CDATA[text]]></signature><defaults/><toc/></xar>',
    'empty.xar': b'<xar><toc/></xar>',
}


def archive(toc):
    compressed = zlib.compress(toc)
    header = struct.pack('>IHHQQI', 0x78617221, 28, 1, len(compressed), len(toc), 1)
    return header + compressed + b'heap'


out = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent / 'corpus' / 'xarlight')
out.mkdir(parents=True, exist_ok=True)
for name, toc in TOCS.items():
    (out / name).write_bytes(archive(toc))
