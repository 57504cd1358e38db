#!/usr/bin/env python3
"""Reads reports' data files back as people do, and prints their cells as JSON.

usage: read_cells.py READER WORKDIR FILE...
READER: python-csv, python-tsv, libreoffice-csv, libreoffice-tsv or libreoffice-dif.
Prints {"FILE": [[cell, ...], ...], ...}.

The LibreOffice readers import the files with soffice headless (comma, tab or DIF import,
quoted fields kept as text, no guessing of dates), all in one run, and save each again as
CSV with every text cell quoted, which the csv module then reads.
"""
import csv
import json
import os
import subprocess
import sys


def read_csv(path, delimiter):
    with open(path, newline="", encoding="utf-8") as f:
        return [row for row in csv.reader(f, delimiter=delimiter)]


def through_libreoffice(paths, kind, workdir):
    # import: separator, text delimiter ("), UTF-8 (76), from line 1, no column types,
    # default language, quoted fields as text, no special numbers (dates stay text)
    options = {"csv": "44,34,76,1,,0,true,false", "tsv": "9,34,76,1,,0,true,false"}
    outdir = os.path.join(workdir, "lo-" + kind)
    os.makedirs(outdir, exist_ok=True)
    args = ["soffice", "--headless", "--norestore",
            "-env:UserInstallation=file://" + os.path.join(workdir, "lo-profile")]
    if kind in options:
        args.append("--infilter=Text - txt - csv (StarCalc):" + options[kind])
    else:
        args.append("--infilter=DIF:76")
    # export: comma, quote, UTF-8, from line 1, all text cells quoted, full values
    args += ["--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,false",
             "--outdir", outdir] + paths
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=300)
    cells = {}
    for path in paths:
        out = os.path.join(outdir, os.path.splitext(os.path.basename(path))[0] + ".csv")
        cells[path] = read_csv(out, ",")
    return cells


def main():
    reader, workdir, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    if reader == "python-csv":
        cells = {p: read_csv(p, ",") for p in paths}
    elif reader == "python-tsv":
        cells = {p: read_csv(p, "\t") for p in paths}
    elif reader.startswith("libreoffice-"):
        cells = through_libreoffice(paths, reader.split("-", 1)[1], workdir)
    else:
        sys.exit("unknown reader " + reader)
    json.dump(cells, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
