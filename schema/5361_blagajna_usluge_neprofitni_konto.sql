-- A cash-desk service's account in the non-profit chart, beside its general-chart account
-- (KontoID): the posting of a non-profit entity's cash desk books the service there.
ALTER TABLE BlagajnaUsluge
    ADD COLUMN IF NOT EXISTS NeprofitnoKontoID uuid REFERENCES NeprofitnoKontniPlan (ID);
