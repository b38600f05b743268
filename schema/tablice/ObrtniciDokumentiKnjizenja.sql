-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciDokumentiKnjizenja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    OpisDokumentaKnjizenjaID uuid,
    KratkiNaziv citext,
    TipDokumentaKnjizenjaID uuid,
    pretpostavljenikontoid uuid,
    pretpostavljenomjestotroskaid uuid,
    koristisrednjitecaj kwbit,
    neulaziuanalizudevkartica kwbit,
    zatvorinaistomdokumentu kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext,
    InitBrojDokumentaMjesecno kwbit
);
ALTER TABLE ObrtniciDokumentiKnjizenja ADD CONSTRAINT obrtnicidokumentiknjizenja_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciDokumentiKnjizenja ADD CONSTRAINT obrtnicidokumentiknjizenja_opisdokumentaknjizenjaid_fkey FOREIGN KEY (opisdokumentaknjizenjaid) REFERENCES opisidokumenataknjizenja(id);
ALTER TABLE ObrtniciDokumentiKnjizenja ADD CONSTRAINT obrtnicidokumentiknjizenja_pretpostavljenikontoid_fkey FOREIGN KEY (pretpostavljenikontoid) REFERENCES obrtnicikontniplan(id);
CREATE TRIGGER obrtnicidokumentiknjizenja_revizija BEFORE INSERT OR UPDATE ON public.obrtnicidokumentiknjizenja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
