-- The payroll payment orders: the BIC of the entity's bank account (the SEPA file names the
-- payer's bank by it) and the user's HUB 3A choices of the payment-order forms (a PDF with the
-- slip form drawn in, no 2D code).
ALTER TABLE Racuni ADD COLUMN IF NOT EXISTS SWIFT citext;
ALTER TABLE Postavke
    ADD COLUMN IF NOT EXISTS NaloziHUB3A_PDF_ispisSaMaskom kwbit,
    ADD COLUMN IF NOT EXISTS NaloziNeIspisujBarkodNaHUB3A kwbit;
