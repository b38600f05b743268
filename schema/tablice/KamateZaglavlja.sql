-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE KamateZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid,
    Datum timestamp without time zone,
    Broj integer,
    PoslovniPartnerID uuid,
    PoslovniPartnerNaziv citext,
    PoslovniPartnerAdresa citext,
    PoslovniPartnerMaticniBroj citext,
    PoslovniPartnerTelefon citext,
    PoslovniPartnerEMail citext,
    KontoID uuid,
    StopaID uuid,
    OdDatuma timestamp without time zone,
    DoDatuma timestamp without time zone,
    ObracunPDVa kwbit,
    PorezNaDodanuVrijednostID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE KamateZaglavlja ADD CONSTRAINT kamatezaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE KamateZaglavlja ADD CONSTRAINT kamatezaglavlja_radnaorganizacijaid_fkey FOREIGN KEY (radnaorganizacijaid) REFERENCES radneorganizacije(id);
ALTER TABLE KamateZaglavlja ADD CONSTRAINT kamatezaglavlja_stopaid_fkey FOREIGN KEY (stopaid) REFERENCES kamatestopezaglavlja(id);
ALTER TABLE KamateZaglavlja ADD CONSTRAINT kamatezaglavlja_pdv_check CHECK ((("isnull"((obracunpdva)::integer, 0) = 0) OR (poreznadodanuvrijednostid IS NOT NULL)));
CREATE INDEX kamatezaglavlja_ro_datum ON public.kamatezaglavlja USING btree (radnaorganizacijaid, datum);
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.kamatezaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.kamatezaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
