-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE NeprofitnoPredlozakZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DokumentKnjizenjaID uuid,
    KontoID uuid,
    PoslovniPartnerID uuid,
    StranaID uuid,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE NeprofitnoPredlozakZaglavlja ADD CONSTRAINT neprofitnopredlozakzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE NeprofitnoPredlozakZaglavlja ADD CONSTRAINT neprofitnopredlozakzaglavlja_dokumentknjizenjaid_fkey FOREIGN KEY (dokumentknjizenjaid) REFERENCES neprofitnodokumentiknjizenja(id);
ALTER TABLE NeprofitnoPredlozakZaglavlja ADD CONSTRAINT neprofitnopredlozakzaglavlja_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES neprofitnokontniplan(id);
CREATE TRIGGER neprofitnopredlozakzaglavlja_revizija BEFORE INSERT OR UPDATE ON public.neprofitnopredlozakzaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.neprofitnopredlozakzaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.neprofitnopredlozakzaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
