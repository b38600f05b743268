-- The table as a new installation's schema scripts leave it (scripts/tablice writes
-- this file; schema_tablice fails when it differs from the database).
CREATE TABLE ObrtniciPredlozakZaglavlja (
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
ALTER TABLE ObrtniciPredlozakZaglavlja ADD CONSTRAINT obrtnicipredlozakzaglavlja_pkey PRIMARY KEY (id);
ALTER TABLE ObrtniciPredlozakZaglavlja ADD CONSTRAINT obrtnicipredlozakzaglavlja_dokumentknjizenjaid_fkey FOREIGN KEY (dokumentknjizenjaid) REFERENCES obrtnicidokumentiknjizenja(id);
ALTER TABLE ObrtniciPredlozakZaglavlja ADD CONSTRAINT obrtnicipredlozakzaglavlja_kontoid_fkey FOREIGN KEY (kontoid) REFERENCES obrtnicikontniplan(id);
ALTER TABLE ObrtniciPredlozakZaglavlja ADD CONSTRAINT obrtnicipredlozakzaglavlja_stranaid_fkey FOREIGN KEY (stranaid) REFERENCES strane(id);
CREATE UNIQUE INDEX obrtnicipredlozakzaglavlja_kljuc ON public.obrtnicipredlozakzaglavlja USING btree (dokumentknjizenjaid, kontoid, poslovnipartnerid) NULLS NOT DISTINCT;
CREATE TRIGGER obrtnicipredlozakzaglavlja_revizija BEFORE INSERT OR UPDATE ON public.obrtnicipredlozakzaglavlja FOR EACH ROW EXECUTE FUNCTION ledger_revizija();
CREATE TRIGGER postoji_poslovnipartnerid_izmjena AFTER UPDATE OF poslovnipartnerid ON public.obrtnicipredlozakzaglavlja FOR EACH ROW WHEN (((new.poslovnipartnerid IS NOT NULL) AND (new.poslovnipartnerid IS DISTINCT FROM old.poslovnipartnerid))) EXECUTE FUNCTION provjeripostojanjezapisa('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
CREATE TRIGGER postoji_poslovnipartnerid_upis AFTER INSERT ON public.obrtnicipredlozakzaglavlja REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION provjeripostojanjezapisaunos('poslovnipartnerid', 'poslovnipartneri', 'Poslovni partner');
