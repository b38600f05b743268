-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoDokumentiKnjizenja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    Naziv citext,
    OpisDokumentaKnjizenjaID uuid,
    TipDokumentaKnjizenjaID uuid,
    KratkiNaziv citext,
    pretpostavljenikontoid uuid,
    pretpostavljenomjestotroskaid uuid,
    koristisrednjitecaj kwbit,
    neulaziuanalizudevkartica kwbit,
    zatvorinaistomdokumentu kwbit,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoDokumentiKnjizenja ADD CONSTRAINT financijskodokumentiknjizenja_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoDokumentiKnjizenja ADD CONSTRAINT financijskodokumentiknjizenja_opisdokumentaknjizenjaid_fkey FOREIGN KEY (opisdokumentaknjizenjaid) REFERENCES opisidokumenataknjizenja(id);
ALTER TABLE FinancijskoDokumentiKnjizenja ADD CONSTRAINT financijskodokumentiknjizenja_pretpostavljenikontoid_fkey FOREIGN KEY (pretpostavljenikontoid) REFERENCES kontniplan(id);
ALTER TABLE FinancijskoDokumentiKnjizenja ADD CONSTRAINT financijskodokumentiknjizenja_tipdokumentaknjizenjaid_fkey FOREIGN KEY (tipdokumentaknjizenjaid) REFERENCES tipovidokumenataknjizenja(id);
CREATE TRIGGER financijskodokumentiknjizenja_revizija BEFORE INSERT OR UPDATE ON public.financijskodokumentiknjizenja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
