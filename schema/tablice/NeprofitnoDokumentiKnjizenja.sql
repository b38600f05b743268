-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoDokumentiKnjizenja (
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
    KnjigaPrihodaIRashoda kwbit
);
ALTER TABLE NeprofitnoDokumentiKnjizenja ADD CONSTRAINT neprofitnodokumentiknjizenja_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoDokumentiKnjizenja ADD CONSTRAINT neprofitnodokumentiknjizenja_opisdokumentaknjizenjaid_fkey FOREIGN KEY (opisdokumentaknjizenjaid) REFERENCES opisidokumenataknjizenja(id);
ALTER TABLE NeprofitnoDokumentiKnjizenja ADD CONSTRAINT neprofitnodokumentiknjizenja_pretpostavljenikontoid_fkey FOREIGN KEY (pretpostavljenikontoid) REFERENCES neprofitnokontniplan(id);
CREATE TRIGGER neprofitnodokumentiknjizenja_revizija BEFORE INSERT OR UPDATE ON public.neprofitnodokumentiknjizenja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
