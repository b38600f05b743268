-- A link from a document to the invoiced, processed or generated document it was made from
-- (`FakturiranjeVeze`, `FakturiranjeRacuniOtpremnice`, `ProizvodnjaZapisniciIzdatniceVeze`) is
-- deleted, by itself or with the document made from it (5742): its source is recorded for the
-- commit (`welmo_putevi.ZapisiIzvoreObrisanihIzvedenih`), which refuses the deletion unless the
-- source still has a document made from it (a run may delete a draft and write it anew in one
-- transaction) or has left that status. The owner's maintenance is not held; the session's login
-- is asked, since the deletion that follows a header runs as the tables' owner.
CREATE OR REPLACE FUNCTION trgIzvorBezIzvedenog() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF pg_has_role(session_user, (SELECT c.relowner FROM pg_class c WHERE c.oid = TG_RELID), 'MEMBER') THEN
        RETURN NULL;
    END IF;
    IF TG_TABLE_NAME = 'fakturiranjeveze' THEN
        PERFORM welmo_putevi.ZapisiIzvoreObrisanihIzvedenih(ARRAY(SELECT DISTINCT s.NaTemeljuID FROM stara s
                                                                   WHERE s.NaTemeljuID IS NOT NULL));
    ELSIF TG_TABLE_NAME = 'fakturiranjeracuniotpremnice' THEN
        PERFORM welmo_putevi.ZapisiIzvoreObrisanihIzvedenih(ARRAY(SELECT DISTINCT s.OtpremnicaID FROM stara s
                                                                   WHERE s.OtpremnicaID IS NOT NULL));
    ELSE
        PERFORM welmo_putevi.ZapisiIzvoreObrisanihIzvedenih(ARRAY(SELECT DISTINCT s.ZapisnikID FROM stara s
                                                                   WHERE s.ZapisnikID IS NOT NULL));
    END IF;
    RETURN NULL;
END $$;
