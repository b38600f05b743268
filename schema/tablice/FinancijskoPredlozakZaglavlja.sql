-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE FinancijskoPredlozakZaglavlja (
    ID uuid NOT NULL DEFAULT gen_random_uuid(),
    DokumentKnjizenjaID uuid,
    KontoID uuid,
    PoslovniPartnerID uuid,
    StranaID uuid,
    Datum timestamp without time zone,
    InsertTime timestamp without time zone,
    InsertUser citext,
    UpdateTime timestamp without time zone,
    UpdateUser citext
);
ALTER TABLE FinancijskoPredlozakZaglavlja ADD CONSTRAINT financijskopredlozakzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE FinancijskoPredlozakZaglavlja ADD CONSTRAINT financijskopredlozakzaglavlja_dokumentknjizenjaid_fkey FOREIGN KEY (dokumentknjizenjaid) REFERENCES financijskodokumentiknjizenja(id);
ALTER TABLE FinancijskoPredlozakZaglavlja ADD CONSTRAINT financijskopredlozakzaglavlja_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES kontniplan(id);
ALTER TABLE FinancijskoPredlozakZaglavlja ADD CONSTRAINT financijskopredlozakzaglavlja_stranaid_fkey FOREIGN KEY (stranaid) REFERENCES strane(id);
CREATE TRIGGER financijskopredlozakzaglavlja_revizija BEFORE INSERT OR UPDATE ON public.financijskopredlozakzaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.financijskopredlozakzaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.financijskopredlozakzaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
