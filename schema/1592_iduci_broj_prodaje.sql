-- The next number of a sales document's counter (entity, document kind, business unit, year),
-- read by FunkcijeSljedeciBroj (0500) under the counter's lock. As a function of its own its
-- statement is planned once per session: the text the counter ran before was planned anew on
-- every number.
CREATE OR REPLACE FUNCTION FunkcijeIduciBrojProdaje(p_ro uuid, p_dok uuid, p_pj uuid, p_godina integer)
RETURNS bigint
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_pj IS NULL THEN
        RETURN (SELECT ISNULL(MAX(Broj), 0) + 1 FROM FakturiranjeZaglavlja
                 WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
                   AND PoslovnaJedinicaID IS NULL
                   AND Datum >= make_timestamp(p_godina, 1, 1, 0, 0, 0)
                   AND Datum < make_timestamp(p_godina + 1, 1, 1, 0, 0, 0));
    END IF;
    RETURN (SELECT ISNULL(MAX(Broj), 0) + 1 FROM FakturiranjeZaglavlja
             WHERE RadnaOrganizacijaID = p_ro AND DokumentFakturiranjaID = p_dok
               AND PoslovnaJedinicaID = p_pj
               AND Datum >= make_timestamp(p_godina, 1, 1, 0, 0, 0)
               AND Datum < make_timestamp(p_godina + 1, 1, 1, 0, 0, 0));
END $$;
