-- The next number of a sales document's counter (1592) read from the end of the index of the
-- counters' numbers (0960: entity, kind, unit, year and number, of the positive numbers) instead
-- of every header of the counter's year: the same predicates, with the index's own spelling of
-- unit and year beside them, and the numbers up to zero read only when the counter has no
-- positive one (the maximum is then among them, as before).
CREATE OR REPLACE FUNCTION FunkcijeIduciBrojProdaje(p_ro uuid, p_dok uuid, p_pj uuid, p_godina integer)
RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
DECLARE
    najveci bigint;
BEGIN
    IF p_pj IS NULL THEN
        najveci := (SELECT MAX(Broj) FROM FakturiranjeZaglavlja
                     WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                       AND coalesce(PoslovnaJedinicaID, '00000000-0000-0000-0000-000000000000'::uuid)
                           = '00000000-0000-0000-0000-000000000000'::uuid
                       AND PoslovnaJedinicaID IS NULL
                       AND extract(year FROM Datum) = p_godina
                       AND Datum >= make_timestamp(p_godina, 1, 1, 0, 0, 0)
                       AND Datum < make_timestamp(p_godina + 1, 1, 1, 0, 0, 0)
                       AND Broj > 0);
        IF najveci IS NULL THEN
            najveci := (SELECT MAX(Broj) FROM FakturiranjeZaglavlja
                         WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                           AND PoslovnaJedinicaID IS NULL
                           AND Datum >= make_timestamp(p_godina, 1, 1, 0, 0, 0)
                           AND Datum < make_timestamp(p_godina + 1, 1, 1, 0, 0, 0));
        END IF;
        RETURN ISNULL(najveci, 0) + 1;
    END IF;
    najveci := (SELECT MAX(Broj) FROM FakturiranjeZaglavlja
                 WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                   AND coalesce(PoslovnaJedinicaID, '00000000-0000-0000-0000-000000000000'::uuid) = p_pj
                   AND PoslovnaJedinicaID = p_pj
                   AND extract(year FROM Datum) = p_godina
                   AND Datum >= make_timestamp(p_godina, 1, 1, 0, 0, 0)
                   AND Datum < make_timestamp(p_godina + 1, 1, 1, 0, 0, 0)
                   AND Broj > 0);
    IF najveci IS NULL THEN
        najveci := (SELECT MAX(Broj) FROM FakturiranjeZaglavlja
                     WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                       AND PoslovnaJedinicaID = p_pj
                       AND Datum >= make_timestamp(p_godina, 1, 1, 0, 0, 0)
                       AND Datum < make_timestamp(p_godina + 1, 1, 1, 0, 0, 0));
    END IF;
    RETURN ISNULL(najveci, 0) + 1;
END $$;
