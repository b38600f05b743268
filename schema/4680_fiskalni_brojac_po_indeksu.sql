-- The highest fiscal number of a counter from the year of the changeover on is read from the
-- unique index of the fiscal numbers (fakturiranjezaglavlja_fiskalnibroj_jedinstven), whose
-- expressions and condition the read spells out as the index does: the counter's last entry, read
-- backwards, instead of every header the counter ever numbered. Years before it (no fiscal numbering) are
-- read as before.
CREATE OR REPLACE FUNCTION FiskalniBrojacZadnjiBroj(p_kljuc text, p_ro uuid, p_dok uuid, p_pj uuid,
                                                    p_godina integer, p_zakljucen integer)
    RETURNS integer
    LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    n integer;
BEGIN
    PERFORM pg_advisory_xact_lock(hashtextextended(p_kljuc, 0));
    IF p_godina >= 2026 THEN
        n := COALESCE((SELECT FiskalniBroj FROM FakturiranjeZaglavlja
                        WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                          AND PoslovnaJedinicaID = p_pj AND EXTRACT(YEAR FROM DatumIzdavanja) = p_godina
                          AND COALESCE(Zakljucen, 0) = p_zakljucen AND FiskalniBroj IS NOT NULL
                          AND DatumIzdavanja >= '2026-01-01 00:00:00'::timestamp
                        ORDER BY FiskalniBroj DESC LIMIT 1), 0);
    ELSE
        SELECT COALESCE(MAX(FiskalniBroj), 0) INTO n FROM FakturiranjeZaglavlja
         WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok AND PoslovnaJedinicaID = p_pj
           AND EXTRACT(YEAR FROM DatumIzdavanja) = p_godina AND COALESCE(Zakljucen, 0) = p_zakljucen;
    END IF;
    RETURN n;
END $$;
