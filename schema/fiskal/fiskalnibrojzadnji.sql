-- The highest fiscal number of a counter, read in one place for the program's plain read and
-- for the read under the counter's lock. From the year of the changeover on it is the last
-- entry of the unique index of the fiscal numbers (fakturiranjezaglavlja_fiskalnibroj_jedinstven),
-- read backwards, its expressions and condition spelt out as the index has them, instead of
-- every header the counter ever numbered; years before it (no fiscal numbering) as before.
CREATE OR REPLACE FUNCTION FiskalniBrojZadnji(p_ro uuid, p_dok uuid, p_pj uuid, p_godina integer,
                                              p_zakljucen integer)
    RETURNS integer
    LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_godina >= 2026 THEN
        RETURN COALESCE((SELECT FiskalniBroj FROM FakturiranjeZaglavlja
                          WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                            AND PoslovnaJedinicaID = p_pj AND EXTRACT(YEAR FROM DatumIzdavanja) = p_godina
                            AND COALESCE(Zakljucen, 0) = p_zakljucen AND FiskalniBroj IS NOT NULL
                            AND DatumIzdavanja >= '2026-01-01 00:00:00'::timestamp
                          ORDER BY FiskalniBroj DESC LIMIT 1), 0);
    END IF;
    RETURN COALESCE((SELECT MAX(FiskalniBroj) FROM FakturiranjeZaglavlja
                      WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                        AND PoslovnaJedinicaID = p_pj AND EXTRACT(YEAR FROM DatumIzdavanja) = p_godina
                        AND COALESCE(Zakljucen, 0) = p_zakljucen), 0);
END $$;
