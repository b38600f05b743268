-- Fiscal numbers are never handed out twice: one number per business entity, document
-- type, business unit, year of issue and counter (open or closed documents), from the
-- changeover to the fiscal numbering on. Earlier rows mirror their ordinary numbers and
-- are left as they are. The numbering takes a transaction-scoped lock on the counter and
-- retries on a violation of this index.
CREATE UNIQUE INDEX IF NOT EXISTS FakturiranjeZaglavlja_FiskalniBroj_Jedinstven
    ON FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, PoslovnaJedinicaID,
                              (EXTRACT(YEAR FROM DatumIzdavanja)), (COALESCE(Zakljucen, 0)), FiskalniBroj)
    WHERE FiskalniBroj IS NOT NULL AND DatumIzdavanja >= TIMESTAMP '2026-01-01';
